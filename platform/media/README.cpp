// The window, renderer, text and audio backends live in this folder.
