#pragma once

#include "engine/core/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Include <nlohmann/json.hpp> only where JSON is written or taken apart by hand: it is slow to compile.
using Json = nlohmann::ordered_json;

class Data;
class Document;
class Object;

/// A fault in a content file. Its text names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the names in a document stand for.
class DataLinks {
public:
    virtual ~DataLinks() = default;

    virtual std::optional<Color> FindColor(std::string_view name) const = 0;
    /// The node that `reference` names; fails where there is none.
    virtual Object& FindNode(const Data& reference) const;
};

/// A read-only view of one value in a `Document`, which must outlive it. Asking for what the value is not throws a
/// `ContentError`.
class Data {
public:
    struct Member;

    Data(const Document& document, const Json& value, const DataLinks* links)
        : _document(&document), _value(&value), _links(links) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string_view AsString() const;
    std::vector<Data> Items() const;
    /// In the file's order.
    std::vector<Member> Members() const;

    std::optional<Data> Find(std::string_view key) const;
    Data At(std::string_view key) const;

    /// Any type that "engine/core/Fields.h" can read.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const std::optional<Data> member = Find(key))
            Read(*member, fallback);
        return fallback;
    }

    /// Fails on the first member whose key is not one of `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *_value; }
    const DataLinks* Links() const { return _links; }
    Data WithLinks(const DataLinks* links) const { return {*_document, *_value, links}; }

private:
    const Document* _document;
    const Json* _value;
    const DataLinks* _links;
};

struct Data::Member {
    std::string_view key;
    Data value;
};

/// A parsed JSON text, in which comments are allowed.
class Document {
public:
    /// Throws a `ContentError` when `text` is not JSON. `name` stands for the file in messages.
    Document(std::string name, std::string_view text);
    Document(Document&&) noexcept;
    ~Document();

    const std::string& Name() const { return _name; }
    Data Root(const DataLinks* links = nullptr) const { return {*this, *_root, links}; }

private:
    std::string _name;
    std::unique_ptr<Json> _root;
};

} // namespace engine
