/** @file PropertyList.cpp Reading and writing the property lists of the resources and the preferences. */
#include "platform/shell/PropertyList.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Tarsk {

namespace {

/// The top dictionary of a property list document, or an empty node.
pugi::xml_node TopDictionary(const pugi::xml_document& document)
{
    return document.child("plist").child("dict");
}

/// Calls visit(key, value node) for each entry of a dictionary node, in file order.
template <typename Visit>
void ForEachEntry(pugi::xml_node dictionary, Visit visit)
{
    for (pugi::xml_node key = dictionary.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (value && std::strcmp(value.name(), "key") != 0) {
            visit(key.child_value(), value);
        }
    }
}

bool IsText(pugi::xml_node value)
{
    return std::strcmp(value.name(), "string") == 0;
}

PlistTexts TextsOf(pugi::xml_node dictionary)
{
    PlistTexts texts;
    ForEachEntry(dictionary, [&](const char* key, pugi::xml_node value) {
        if (IsText(value)) {
            texts[key] = value.child_value();
        }
    });
    return texts;
}

bool Load(const std::string& path, pugi::xml_document& document)
{
    // The parser sizes its buffer by the file's length, which a folder does not have.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    return document.load_file(path.c_str()) && TopDictionary(document);
}

} // namespace

std::optional<PlistDictionaries> ReadPlistDictionaries(const std::string& path)
{
    pugi::xml_document document;
    if (!Load(path, document)) {
        return std::nullopt;
    }
    PlistDictionaries dictionaries;
    ForEachEntry(TopDictionary(document), [&](const char* key, pugi::xml_node value) {
        if (std::strcmp(value.name(), "dict") == 0) {
            dictionaries[key] = TextsOf(value);
        }
    });
    return dictionaries;
}

std::optional<PlistTexts> ReadPlistTexts(const std::string& path)
{
    pugi::xml_document document;
    if (!Load(path, document)) {
        return std::nullopt;
    }
    return TextsOf(TopDictionary(document));
}

std::optional<std::vector<std::string>> ReadPlistArray(const std::string& path, const char* key)
{
    pugi::xml_document document;
    if (!Load(path, document)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> texts;
    ForEachEntry(TopDictionary(document), [&](const char* name, pugi::xml_node value) {
        if (texts || std::strcmp(name, key) != 0 || std::strcmp(value.name(), "array") != 0) {
            return;
        }
        texts.emplace();
        for (pugi::xml_node entry : value.children("string")) {
            texts->push_back(entry.child_value());
        }
    });
    return texts;
}

bool WritePlistDictionaries(const std::string& path, const PlistDictionaries& dictionaries)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node top = plist.append_child("dict");
    for (const auto& [name, texts] : dictionaries) {
        top.append_child("key").text() = name.c_str();
        pugi::xml_node dictionary = top.append_child("dict");
        for (const auto& [key, text] : texts) {
            dictionary.append_child("key").text() = key.c_str();
            dictionary.append_child("string").text() = text.c_str();
        }
    }
    const std::string fresh = path + ".new";
    if (!document.save_file(fresh.c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
        return false;
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0) {
        std::remove(fresh.c_str());
        return false;
    }
    return true;
}

} // namespace Tarsk
