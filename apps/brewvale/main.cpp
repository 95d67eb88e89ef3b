/*
 * Passes the command line and standard streams to Brewvale::Main, whose result becomes the exit
 * code.
 */
#include <iostream>

#include "apps/runner/Main.h"

int main(int argc, char** argv) {
    return Brewvale::Main(argc, argv, std::cout, std::cerr);
}
