#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/reflection.h"

// Objects to text and back, by their described fields. Members that the class lacks are skipped, and fields that the
// text lacks keep their defaults. Malformed text throws `FormatError`.

namespace Morwick {

template <class T>
struct IDataConverter {
    virtual ~IDataConverter() = default;
    virtual std::string Convert(const T& data) const = 0;
    /// None when the text holds no object.
    virtual std::optional<T> Convert(std::string_view text) const = 0;
};

namespace Detail {

/// The JSON from the first "{" to the last "}"; null when either is missing.
Data ParseEnclosedObject(std::string_view text);
/// Null for text that is all white space.
Data ParseJsonOrBlank(std::string_view text);
Data WithoutTypeNames(const Data& data);
std::string ToXml(const Data& data, const std::string& typeName);
Data FromXml(std::string_view text, const std::string& typeName);

template <class T>
std::optional<T> FromStoredData(const Data& data) {
    return FromData<std::optional<T>>(data, {.ignoreUnknown = true});
}

}  // namespace Detail

/// Compact JSON without type names. Text before and after the object is ignored.
template <class T>
class JsonConverter final : public IDataConverter<T> {
public:
    std::string Convert(const T& data) const override { return Detail::WithoutTypeNames(ToData(data)).ToJson(); }
    std::optional<T> Convert(std::string_view text) const override {
        return Detail::FromStoredData<T>(Detail::WithoutTypeNames(Detail::ParseEnclosedObject(text)));
    }
};

/// JSON indented by two spaces, with members in their described order and nulls written.
template <class T>
class TypedJsonConverter final : public IDataConverter<T> {
public:
    /// With type names, a record in a `Value` field carries the name of its class and is read back as that class.
    /// Text from outside must be read without them.
    explicit TypedJsonConverter(bool useAutoTypeNameHandling) : _useTypeNames(useAutoTypeNameHandling) {}

    std::string Convert(const T& data) const override { return Filter(ToData(data)).ToJson(2); }
    std::optional<T> Convert(std::string_view text) const override {
        return Detail::FromStoredData<T>(Filter(Detail::ParseJsonOrBlank(text)));
    }

private:
    Data Filter(const Data& data) const { return _useTypeNames ? data : Detail::WithoutTypeNames(data); }

    bool _useTypeNames;
};

/// XML whose root names the class. A document of another class throws `FormatError`.
template <class T>
class XmlConverter final : public IDataConverter<T> {
public:
    std::string Convert(const T& data) const override { return Detail::ToXml(ToData(data), NameOfType(typeid(T))); }
    std::optional<T> Convert(std::string_view text) const override {
        return Detail::FromStoredData<T>(Detail::FromXml(text, NameOfType(typeid(T))));
    }
};

/// Reads fields that point to an abstract type as the concrete `T`:
/// `template <> struct Codec<std::shared_ptr<IShape>> : ConcreteConverter<Circle> {};`
template <class T>
struct ConcreteConverter {
    template <class Abstract>
    static void Read(const Data& data, std::shared_ptr<Abstract>& member, const ReadContext& context) {
        member = data.IsNull() ? nullptr : std::make_shared<T>(FromData<T>(data, context));
    }
    template <class Abstract>
    static Data Write(const std::shared_ptr<Abstract>& member) {
        return member ? ToData(dynamic_cast<const T&>(*member)) : Data();
    }
};

}  // namespace Morwick
