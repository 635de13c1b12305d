/*
 * Turns the data of described objects into XML and back, and prepares JSON text for parsing.
 * `AppendElement` and `ReadElement` mirror each other, so a new kind of element has to go into
 * both. `FromXml` checks the type on the root before it reads the first element inside, while the
 * JSON helpers cut out the object, let blank text pass as null and strip type names.
 */
#include "storage/converters.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

#include "storage/codecs/nesting.h"
#include "storage/value.h"

namespace Morwick::Detail {
namespace {

// Each value is an element: <map>, <list>, <text value="..."/>, or <plain value="..."/> for a number, a truth value
// or null as JSON spells it. The members of a map have a name attribute.

void AppendElement(pugi::xml_node parent, const Data& data, const std::string* name = nullptr) {
    auto element = parent.append_child(data.IsMap()      ? "map"
                                       : data.IsList()   ? "list"
                                       : data.IsString() ? "text"
                                                         : "plain");
    if (name) element.append_attribute("name") = name->c_str();
    if (data.IsMap()) {
        for (const auto& [key, member] : data.AsMap()) AppendElement(element, member, &key);
    } else if (data.IsList()) {
        for (const Data& item : data.AsList()) AppendElement(element, item);
    } else {
        // The element's name keeps the text "12" and the number 12 apart, since both have the
        // value 12.
        element.append_attribute("value") = (data.IsString() ? data.AsString() : data.ToJson()).c_str();
    }
}

Data ReadElement(pugi::xml_node element, Nesting& nesting) {
    const Nesting::Level level(nesting);
    const std::string_view kind = element.name();
    // A missing attribute reads as empty in pugixml, so a text element without a value is an empty
    // string.
    if (kind == "text") return element.attribute("value").value();
    if (kind == "plain") return Data::FromJson(element.attribute("value").value());
    if (kind == "list") {
        Data::List items;
        for (const auto child : element) items.push_back(ReadElement(child, nesting));
        return items;
    }
    // Also catches character data between elements, for which pugixml makes a node without a name.
    if (kind != "map") throw FormatError(fmt::format("The XML element '{}' is no value", kind));
    Data::Map members;
    for (const auto child : element) members.emplace_back(child.attribute("name").value(), ReadElement(child, nesting));
    return members;
}

}  // namespace

Data ParseEnclosedObject(std::string_view text) {
    // Takes the outermost braces, so `x = {"a":{}};` gives `{"a":{}}`.
    const std::size_t first = text.find('{');
    const std::size_t last = text.rfind('}');
    if (first == std::string_view::npos || last == std::string_view::npos) return {};
    // For "} {" the unsigned length below would wrap around.
    if (last < first) throw FormatError("The text closes an object before it opens one");
    return Data::FromJson(text.substr(first, last - first + 1));
}

Data ParseJsonOrBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos ? Data() : Data::FromJson(text);
}

// Builds a copy without that member at every depth, and keeps the order of the others.
Data WithoutTypeNames(const Data& data) {
    if (data.IsList()) {
        Data::List items;
        for (const Data& item : data.AsList()) items.push_back(WithoutTypeNames(item));
        return items;
    }
    if (!data.IsMap()) return data;
    Data::Map members;
    for (const auto& [key, member] : data.AsMap()) {
        if (key != TypeNameMember) members.emplace_back(key, WithoutTypeNames(member));
    }
    return members;
}

std::string ToXml(const Data& data, const std::string& typeName) {
    pugi::xml_document document;
    auto root = document.append_child("object");
    root.append_attribute("type") = typeName.c_str();
    AppendElement(root, data);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

Data FromXml(std::string_view text, const std::string& typeName) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw FormatError(fmt::format("Malformed XML: {}", parsed.description()));
    }
    const auto root = document.child("object");
    // Without an `object` root the handle is null and its attribute empty, which fails this test
    // for any class with a name.
    if (root.attribute("type").value() != typeName) throw FormatError("The XML holds no " + typeName);
    Nesting nesting;
    // An empty root hands on a null node, whose empty name makes `ReadElement` throw.
    return ReadElement(root.first_child(), nesting);
}

}  // namespace Morwick::Detail
