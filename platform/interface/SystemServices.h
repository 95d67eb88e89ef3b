#pragma once

#include <functional>
#include <string>
#include <string_view>

// Device actions a phone runtime offers the game: open a link, quit, vibrate. The interface lets a real
// device be plugged in; the local stand-in is what the process uses until another is installed.
namespace Platform {

class ISystemServices {
public:
    virtual ~ISystemServices() = default;
    // Opens an http, https or mailto link in the desktop's handler; false when refused or not started.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Asks the main loop to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void Vibrate() = 0;
};

// Only http, https and mailto links, without spaces or control characters, are handed to a launcher.
bool IsOpenableUrl(std::string_view url);

class LocalSystemServices final : public ISystemServices {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    LocalSystemServices();
    bool OpenUrl(std::string_view url) override;
    void Quit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    // A desktop does not vibrate; the calls are only counted.
    void Vibrate() override { ++_vibrations; }

    // Replaces what starts the handler (tests, headless runs); empty restores `LaunchWithXdgOpen`.
    void SetLauncher(Launcher launcher);
    void ClearQuit() { _quit = false; }
    int VibrateCount() const { return _vibrations; }

    // Runs `xdg-open <url>` detached, with the URL as its single argument and no shell in between. True when
    // xdg-open was started.
    static bool LaunchWithXdgOpen(const std::string& url);

private:
    Launcher _launcher;
    bool _quit = false;
    int _vibrations = 0;
};

// The process's service: the local stand-in unless another was installed. The setter returns the previous
// service; null restores the stand-in. An installed service must outlive its installation.

ISystemServices& SystemServices();
ISystemServices* SetSystemServices(ISystemServices* service);

}  // namespace Platform
