#pragma once

#include "engine/data/Json.h"
#include "framework/util/TimeUtils.h"

#include <optional>

// Reading what services have sent and what earlier runs have stored.
namespace sdk {

// Dates are stored as TimeUtils::GetLocalTimeString writes them. One that is damaged counts as absent.
std::optional<framework::TimeUtils::DateTime> TryParseDate(std::string_view text);

// Empty for a member that is absent.
std::string TextOf(const engine::Json& value);

// Without the spaces around it and a plus sign before it.
std::string_view TrimNumber(std::string_view text);

}
