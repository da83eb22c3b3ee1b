#include "engine/core/Data.h"

#include "engine/core/KeyIndex.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int MaxNesting = 128;

/// Builds what `Json::parse` builds, a later duplicate key replacing the earlier one's value in its place. That parser
/// looks for each new key among all those before it, which costs the square of an object's size, and some documents
/// hold objects of thousands of keys.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(const std::string& value) { return Add(value); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t /*size*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*size*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(const std::string& name) {
        OpenValue& object = _open.back();
        Json::object_t& members = object.value->get_ref<Json::object_t&>();
        std::optional<std::size_t> place = object.keys.Find(members, name, &Json::object_t::value_type::first);
        if (!place) {
            place = members.size();
            members.emplace_back(name, nullptr);
            object.keys.Update(members, &Json::object_t::value_type::first);
        }
        // The object's own `operator[]` takes a key.
        _member = &std::next(members.begin(), static_cast<std::ptrdiff_t>(*place))->second;
        return true;
    }

    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
        throw error;
    }

private:
    struct OpenValue {
        Json* value;
        /// The members of an object, by their keys.
        KeyIndex<std::string> keys;
    };

    /// Where the next value goes. The parents of an open value gain nothing until it closes, so this stays valid.
    Json& Place(Json value) {
        if (_open.empty())
            return _root = std::move(value);
        Json& parent = *_open.back().value;
        if (parent.is_array())
            return parent.get_ref<Json::array_t&>().emplace_back(std::move(value));
        return *_member = std::move(value);
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json value) {
        _open.push_back({&Place(std::move(value)), {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    std::vector<OpenValue> _open;
    /// The member whose key was read last, and whose value comes next.
    Json* _member = nullptr;
};

/// A list's item goes by its name where it has one, which is easier to find than an index.
std::string StepName(const Json& parent, const std::string& key, const Json& child) {
    if (parent.is_object())
        return "." + key;
    const bool named = child.is_object() && child.contains("name") && child["name"].is_string();
    return "[" + (named ? child["name"].get<std::string>() : key) + "]";
}

// Searched for only on failure, so that reading keeps no trail.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& within) {
    if (&wanted == &within)
        return "";
    if (!within.is_structured())
        return std::nullopt;
    for (const auto& item : within.items()) {
        if (const std::optional<std::string> rest = PlaceOf(wanted, item.value()))
            return StepName(within, item.key(), item.value()) + *rest;
    }
    return std::nullopt;
}

bool NestsDeeperThan(const Json& value, int levels) {
    if (!value.is_structured())
        return false;
    return levels == 0 ||
           std::any_of(value.begin(), value.end(), [&](const Json& item) { return NestsDeeperThan(item, levels - 1); });
}

} // namespace

Object& DataLinks::FindNode(const Data& reference) const {
    reference.Fail("only a template can refer to a node");
}

bool Data::IsNull() const {
    return _value->is_null();
}

bool Data::IsNumber() const {
    return _value->is_number();
}

bool Data::IsString() const {
    return _value->is_string();
}

bool Data::IsArray() const {
    return _value->is_array();
}

bool Data::IsObject() const {
    return _value->is_object();
}

bool Data::AsBool() const {
    if (!_value->is_boolean())
        Fail("expected true or false");
    return _value->get<bool>();
}

std::int64_t Data::AsInteger() const {
    if (!_value->is_number_integer())
        Fail("expected a whole number");
    if (_value->is_number_unsigned() && _value->get<std::int64_t>() < 0)
        Fail("the number is out of range");
    return _value->get<std::int64_t>();
}

double Data::AsNumber() const {
    if (!IsNumber())
        Fail("expected a number");
    return _value->get<double>();
}

std::string_view Data::AsString() const {
    if (!IsString())
        Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

std::vector<Data> Data::Items() const {
    if (!IsArray())
        Fail("expected a list");
    std::vector<Data> items;
    items.reserve(_value->size());
    for (const Json& item : *_value)
        items.emplace_back(*_document, item, _links);
    return items;
}

std::vector<Data::Member> Data::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<Member> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.push_back({key, Data(*_document, value, _links)});
    return members;
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsObject())
        Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (name == key)
            return Data(*_document, value, _links);
    }
    return std::nullopt;
}

Data Data::At(std::string_view key) const {
    const std::optional<Data> member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (!Contains(keys, key))
            value.Fail("unknown field");
    }
}

void Data::Fail(std::string_view problem) const {
    std::string place = PlaceOf(*_value, _document->Root().Raw()).value_or("");
    if (place.starts_with('.'))
        place.erase(0, 1);
    throw ContentError(fmt::format("{}: {}{}{}", _document->Name(), place, place.empty() ? "" : ": ", problem));
}

Document::Document(std::string name, std::string_view text) : _name(std::move(name)) {
    try {
        _root = std::make_unique<Json>();
        TreeBuilder builder(*_root);
        Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw ContentError(fmt::format("{}: {}", _name, reason.substr(reason.find(' ') + 1)));
    }
    // Readers recurse, so a file must not be able to run them out of stack.
    if (NestsDeeperThan(*_root, MaxNesting))
        throw ContentError(_name + ": nested too deeply");
}

Document::Document(Document&&) noexcept = default;
Document::~Document() = default;

} // namespace engine
