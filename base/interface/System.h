#pragma once

// The process-wide holder of the base library's service objects. Each service
// is made on first use and lives for the process; the accessor of each is
// defined beside its class.

namespace Kiro::KiroSystem {
class Assembly;
class Random;
class Json;
class Compression;
class Type;
class Time;
class ReflectionNew;
}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

class System {
public:
    static KiroSystem::Assembly& Assembly();
    static KiroSystem::Random& Random();
    static KiroSystem::Json& Json();
    static KiroSystem::Compression& Compression();
    static KiroSystem::Type& Type();
    static KiroSystem::Time& Time();
    static KiroSystem::ReflectionNew& Reflection();
};

}  // namespace Kiro::SS
