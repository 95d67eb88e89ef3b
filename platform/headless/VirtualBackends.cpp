// Fakes and virtual backends shared by the tests and the headless runner.
#include "platform/interface/DeviceClock.h"
