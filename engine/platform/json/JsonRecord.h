#pragma once
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/platform/json/JsonCodec.h"

// A record member that is written and read: a public field.
template <class Record, class Value>
struct JsonField {
    std::string_view name;
    Value Record::*member;
};

// Spelled out for clang 14 (the fuzz build), which deduces no aggregate's arguments.
template <class Record, class Value>
JsonField(std::string_view, Value Record::*) -> JsonField<Record, Value>;

// A record member that is written but never read, because only the record itself may set it
// (e.g. `Initialized`): it is written after all fields, and a read skips it.
template <class Record, class Value>
struct JsonProperty {
    std::string_view name;
    Value (Record::*getter)() const;
};

template <class Record, class Value>
JsonProperty(std::string_view, Value (Record::*)() const) -> JsonProperty<Record, Value>;

// The members of a record, declared once, in declaration order. Specialise next to the record:
//   template <> struct JsonRecord<DoorData> {
//       static constexpr auto members = std::tuple{
//           JsonField{"isUnlocked", &DoorData::isUnlocked},
//           JsonProperty{"Initialized", &DoorData::Initialized}};
//   };
template <class Record>
struct JsonRecord;

template <class T>
concept JsonRecordType = requires {
    JsonRecord<T>::members;
};

namespace json_detail {

template <class T>
struct IsProperty : std::false_type {};
template <class Record, class Value>
struct IsProperty<JsonProperty<Record, Value>> : std::true_type {};

// ASCII only: member names are ASCII, and folding more would let unrelated names meet.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace json_detail

// Writes fields in declaration order, then properties; reads members by name in any order,
// an exact name before one differing only in letter case. A missing member keeps its value,
// a member the record does not have is skipped (or reported, see JsonUnknownMembers).
template <JsonRecordType Record>
struct JsonCodec<Record> {
    static JsonValue Write(const Record& record) {
        JsonValue object = JsonValue::object();
        std::apply(
            [&](const auto&... member) {
                (WriteMember<false>(object, record, member), ...);
                (WriteMember<true>(object, record, member), ...);
            },
            JsonRecord<Record>::members);
        return object;
    }

    static void Read(const JsonValue& json, Record& record, JsonReadContext& context) {
        if (!json.is_object()) {
            context.Mismatch("an object", json);
            return;
        }
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            const auto exact = [&](std::string_view name) { return name == key; };
            const auto caseless = [&](std::string_view name) {
                return json_detail::EqualsIgnoringCase(name, key);
            };
            if (!ReadMatching(exact, item.value(), record, context) &&
                !ReadMatching(caseless, item.value(), record, context)) {
                context.UnknownMember(key, item.value());
            }
        }
    }

  private:
    template <bool properties, class Member>
    static void WriteMember(JsonValue& object, const Record& record, const Member& member) {
        if constexpr (json_detail::IsProperty<Member>::value != properties) {
            return;
        } else if constexpr (properties) {
            using Value = std::decay_t<decltype((record.*member.getter)())>;
            object[std::string(member.name)] = JsonCodec<Value>::Write((record.*member.getter)());
        } else {
            using Value = std::decay_t<decltype(record.*member.member)>;
            object[std::string(member.name)] = JsonCodec<Value>::Write(record.*member.member);
        }
    }

    // Reads the value into the first member whose name matches; false when none does.
    template <class Matches>
    static bool ReadMatching(const Matches& matches, const JsonValue& value, Record& record,
                             JsonReadContext& context) {
        return std::apply(
            [&](const auto&... member) {
                return (ReadIfMatching(matches, member, value, record, context) || ...);
            },
            JsonRecord<Record>::members);
    }

    template <class Matches, class Member>
    static bool ReadIfMatching(const Matches& matches, const Member& member, const JsonValue& value,
                               Record& record, JsonReadContext& context) {
        if (!matches(member.name)) return false;
        if constexpr (!json_detail::IsProperty<Member>::value) {
            using Value = std::decay_t<decltype(record.*member.member)>;
            JsonReadContext::PathSegment segment(context, member.name);
            JsonCodec<Value>::Read(value, record.*member.member, context);
        }
        return true;
    }
};
