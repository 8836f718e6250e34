#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Names a record's stored fields, in the order they are written. Put it inside the class, where its fields are public:
//     ENGINE_RECORD(FrameData, (StudioObjectData), (path))
#define ENGINE_RECORD(Type, Bases, Fields) BOOST_DESCRIBE_CLASS(Type, Bases, Fields, (), ())

// Names an enumeration's values. Put it after the enumeration: the first in a namespace, the second in a class.
#define ENGINE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace engine {

template <class T>
concept Record = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

// Calls visit(name, field) for each field, those of the bases first.
template <Record T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<std::remove_cv_t<T>, describe::mod_public | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

// The same, with the static fields in their places among the others.
template <Record T, class Visit>
void ForEachFieldOrStatic(T& record, Visit&& visit) {
    namespace describe = boost::describe;
    constexpr unsigned kAll = describe::mod_public | describe::mod_inherited | describe::mod_any_member;
    boost::mp11::mp_for_each<describe::describe_members<std::remove_cv_t<T>, kAll>>([&](auto field) {
        if constexpr (std::is_member_object_pointer_v<decltype(field.pointer)>) {
            visit(std::string_view(field.name), record.*field.pointer);
        } else if constexpr (std::is_pointer_v<decltype(field.pointer)>) {
            visit(std::string_view(field.name), *field.pointer);
        }
    });
}

// Calls visit(name, pointer to member) for each method that ENGINE_RECORD lists among the fields.
template <Record T, class Visit>
void ForEachMethod(Visit&& visit) {
    namespace describe = boost::describe;
    constexpr unsigned kMethods = describe::mod_public | describe::mod_inherited | describe::mod_function;
    boost::mp11::mp_for_each<describe::describe_members<T, kMethods>>(
        [&](auto method) { visit(std::string_view(method.name), method.pointer); });
}

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

// Calls visit(name, value) for each value.
template <class Enum, class Visit>
void ForEachEnumerator(Visit&& visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto entry) { visit(std::string_view(entry.name), entry.value); });
}

// The number in decimal for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
    std::string_view found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum known) {
        if (known == value && found.empty()) found = name;
    });
    return found.empty() ? std::to_string(static_cast<long long>(value)) : std::string(found);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view wanted) {
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
        if (name == wanted) found = value;
    });
    return found;
}

}  // namespace engine
