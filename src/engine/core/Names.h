#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// The names of types and enumerators, as the source spells them. Content, logs and analytics use these names, and
// reading them from the compiler saves keeping a second list.
namespace engine {
namespace names {

// From "... [with T = game::Hero]" to "Hero". A value without an enumerator prints as a cast, and gives "".
constexpr std::string_view ArgumentOf(std::string_view signature)
{
    signature.remove_prefix(signature.find("= ") + 2);
    signature.remove_suffix(1);
    if (signature.starts_with('(') && !signature.starts_with("(anonymous"))
        return {};
    const std::string_view name = signature.substr(signature.rfind(':') + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <class T>
constexpr auto OfType()
{
    return ArgumentOf(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto OfValue()
{
    return ArgumentOf(__PRETTY_FUNCTION__);
}

inline constexpr int EnumeratorLimit = 48;

template <class E>
inline constexpr auto OfEnumerators = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, EnumeratorLimit>{OfValue<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, EnumeratorLimit>());

}

// Without its namespace.
template <class T>
constexpr std::string_view TypeName()
{
    return names::OfType<std::remove_cv_t<T>>();
}

// The same for a type known only at run time. The text stays valid for the whole run.
std::string_view TypeName(const std::type_info& type);

// Empty for a value without an enumerator. Scoped enumerations with values from 0 to 47 have names.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view NameOf(E value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < names::OfEnumerators<E>.size() ? names::OfEnumerators<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumeratorNamed(std::string_view name)
{
    for (int value = 0; value < names::EnumeratorLimit && !name.empty(); ++value)
        if (NameOf(static_cast<E>(value)) == name)
            return static_cast<E>(value);
    return std::nullopt;
}

}
