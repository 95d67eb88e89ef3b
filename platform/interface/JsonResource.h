#pragma once

#include <nlohmann/json.hpp>

#include "platform/interface/Resource.h"

namespace Platform {

// A JSON document of the resource pack, with its members in file order.
class JsonResource final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Json;

    JsonResource(std::string path, nlohmann::ordered_json value)
        : Resource(StaticKind, std::move(path)), _value(std::move(value)) {}
    const nlohmann::ordered_json& Value() const { return _value; }

private:
    nlohmann::ordered_json _value;
};

}  // namespace Platform
