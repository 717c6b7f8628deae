#pragma once
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/json/JsonReadContext.h"

// How one C++ type is written to and read from a JSON value. Specialise it for a new kind of
// member; records get theirs from JsonRecord (JsonRecord.h).
//   static JsonValue Write(const T&);
//   static void Read(const JsonValue&, T&, JsonReadContext&);  // a mismatch keeps the value
template <class T>
struct JsonCodec;

template <>
struct JsonCodec<bool> {
    static JsonValue Write(bool value) { return value; }
    static void Read(const JsonValue& json, bool& value, JsonReadContext& context);
};

// Integers are whole numbers within the 32-bit range. A whole number written with a fraction
// part (4.0, as a tool that holds every number as a double writes it) reads as that integer;
// 1.5 or 3e9 is a mismatch.
template <>
struct JsonCodec<std::int32_t> {
    static JsonValue Write(std::int32_t value) { return value; }
    static void Read(const JsonValue& json, std::int32_t& value, JsonReadContext& context);
};

// Floats are written with their shortest round-trip digits (0.1f as 0.1, 8 as 8.0). A number
// outside the float range is a mismatch; a non-finite float is written as null.
template <>
struct JsonCodec<float> {
    static JsonValue Write(float value);
    static void Read(const JsonValue& json, float& value, JsonReadContext& context);
};

template <>
struct JsonCodec<std::string> {
    static JsonValue Write(const std::string& value) { return value; }
    static void Read(const JsonValue& json, std::string& value, JsonReadContext& context);
};

// An absent value is null: an unset string of a record, a missing reference.
template <class T>
struct JsonCodec<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : JsonValue(nullptr);
    }
    static void Read(const JsonValue& json, std::optional<T>& value, JsonReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T read = value.value_or(T{});
        const std::size_t faultsBefore = context.FaultCount();
        JsonCodec<T>::Read(json, read, context);
        if (context.FaultCount() == faultsBefore) value = std::move(read);
    }
};

// A plain list: must be an array (null is a mismatch).
template <class T>
struct JsonCodec<std::vector<T>> {
    static JsonValue Write(const std::vector<T>& values) {
        JsonValue array = JsonValue::array();
        for (const T& value : values) array.push_back(JsonCodec<T>::Write(value));
        return array;
    }
    static void Read(const JsonValue& json, std::vector<T>& values, JsonReadContext& context) {
        if (!json.is_array()) {
            context.Mismatch("an array", json);
            return;
        }
        values.assign(json.size(), T{});
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonReadContext::PathSegment segment(context, i);
            JsonCodec<T>::Read(json[i], values[i], context);
        }
    }
};

// A vector is [x, y, z].
template <>
struct JsonCodec<glm::vec3> {
    static JsonValue Write(const glm::vec3& value);
    static void Read(const JsonValue& json, glm::vec3& value, JsonReadContext& context);
};

// Enumerations are written by name. Specialise with the names in value order (value 0 first):
//   template <> struct JsonEnumNames<StackDirection> {
//       static constexpr std::array<std::string_view, 2> names{"Up", "Forward"};
//   };
template <class E>
struct JsonEnumNames;

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    static constexpr auto& names = JsonEnumNames<E>::names;

    static JsonValue Write(E value) { return std::string(names.at(static_cast<std::size_t>(value))); }
    static void Read(const JsonValue& json, E& value, JsonReadContext& context) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == text) {
                    value = static_cast<E>(i);
                    return;
                }
            }
        }
        std::string expected = "one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            expected += (i == 0 ? " \"" : ", \"") + std::string(names[i]) + "\"";
        }
        context.Mismatch(expected, json);
    }
};
