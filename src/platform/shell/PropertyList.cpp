/** @file PropertyList.cpp Reading and writing the property lists of the resources and the preferences. */
#include "platform/shell/PropertyList.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Tarsk {

namespace {

// Turns property list XML into a tree of PlistValue and back. Load parses a file, checks that it
// has a top dictionary and lets ValueOf copy it recursively, so the result does not depend on the
// parsed document; the reading functions return that tree or pick texts out of it. WritePlist goes
// the other way through AppendValue. Since a value's kind is simply the element's name, leaf kinds
// that no code here interprets keep their name and text through a read and a write.
constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Calls visit(key, value node) for each entry of a dictionary node, in file order.
template <typename Visit>
void ForEachEntry(pugi::xml_node dictionary, Visit visit)
{
    for (pugi::xml_node key = dictionary.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        // A key followed directly by another key has no value and is passed over: with keys "a"
        // and "b" and then one string, only "b" is visited.
        if (value && std::strcmp(value.name(), "key") != 0) {
            visit(key.child_value(), value);
        }
    }
}

PlistValue ValueOf(pugi::xml_node node)
{
    PlistValue value{node.name(), {}, {}};
    if (value.IsDictionary()) {
        ForEachEntry(node, [&](const char* key, pugi::xml_node entry) {
            value.entries.push_back({key, ValueOf(entry)});
        });
    } else if (value.kind == "array") {
        for (pugi::xml_node entry = node.first_child(); entry; entry = entry.next_sibling()) {
            if (entry.type() == pugi::node_element) {
                value.entries.push_back({std::string(), ValueOf(entry)});
            }
        }
    } else {
        value.text = node.child_value();
    }
    return value;
}

void AppendValue(pugi::xml_node parent, const PlistValue& value)
{
    pugi::xml_node node = parent.append_child(value.kind.c_str());
    if (value.IsDictionary()) {
        for (const auto& [key, entry] : value.entries) {
            node.append_child("key").text() = key.c_str();
            AppendValue(node, entry);
        }
    } else if (value.kind == "array") {
        for (const PlistEntry& entry : value.entries) {
            AppendValue(node, entry.value);
        }
    } else if (!value.text.empty()) {
        // Not reached for an empty text, so a leaf such as "true" is written as an element with no
        // content.
        node.text() = value.text.c_str();
    }
}

std::optional<PlistValue> Load(const std::string& path)
{
    // The parser sizes its buffer by the file's length, which a folder does not have.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) {
        return std::nullopt;
    }
    // A missing "plist" yields an empty node whose child is empty too, so one test covers both; a
    // file whose top value is an array also ends there.
    const pugi::xml_node top = document.child("plist").child("dict");
    if (!top) {
        return std::nullopt;
    }
    return ValueOf(top);
}

int Base64Digit(char c)
{
    // strchr would also find the terminator of kBase64 and give 64, hence the test for '\0' first.
    const char* found = c != '\0' ? std::strchr(kBase64, c) : nullptr;
    return found != nullptr ? static_cast<int>(found - kBase64) : -1;
}

/// The text values of a dictionary, others left out.
PlistTexts TextsOf(const PlistValue& dictionary)
{
    PlistTexts texts;
    for (const auto& [key, value] : dictionary.entries) {
        if (value.IsText()) {
            // Of two entries with the same key the later one stays, whereas PlistValue::Find
            // answers with the first.
            texts[key] = value.text;
        }
    }
    return texts;
}

} // namespace

PlistValue PlistValue::Dictionary()
{
    return {"dict", {}, {}};
}

PlistValue PlistValue::Text(std::string text)
{
    return {"string", std::move(text), {}};
}

PlistValue PlistValue::Integer(std::int64_t value)
{
    return {"integer", std::to_string(value), {}};
}

PlistValue PlistValue::Data(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; i += 3) {
        const std::size_t left = count - i;
        // Three bytes make 24 bits, cut into four digits of 6; missing bytes count as zero and
        // their digits become '='. The single byte 255 gives 0xFF0000, digits 63 and 48, so
        // "/w==".
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
        text += kBase64[(group >> 18) & 63];
        text += kBase64[(group >> 12) & 63];
        text += left > 1 ? kBase64[(group >> 6) & 63] : '=';
        text += left > 2 ? kBase64[group & 63] : '=';
    }
    return {"data", std::move(text), {}};
}

const PlistValue* PlistValue::Find(const std::string& key) const
{
    if (!IsDictionary()) {
        return nullptr;
    }
    for (const PlistEntry& entry : entries) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

PlistValue* PlistValue::Find(const std::string& key)
{
    return const_cast<PlistValue*>(static_cast<const PlistValue&>(*this).Find(key));
}

PlistValue& PlistValue::Put(const std::string& key, PlistValue value)
{
    // Meant for a dictionary: on other kinds Find answers null, so each call would add another
    // entry.
    if (PlistValue* there = Find(key)) {
        *there = std::move(value);
        return *there;
    }
    entries.push_back({key, std::move(value)});
    // Valid until entries next grows, since a vector may then move its elements.
    return entries.back().value;
}

std::vector<std::uint8_t> PlistValue::Bytes() const
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int digit = Base64Digit(c);
        if (digit < 0) {
            continue; // white space and the padding
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        count += 6;
        // One digit adds 6 bits, so at most one byte is complete. For "/w==" the first digit
        // leaves 6 bits and the second makes 12: the upper 8 give 255, and the last 4 are never
        // output.
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

bool PlistValue::operator==(const PlistValue& other) const
{
    // Entry order counts: dictionaries with the same settings in another order are unequal.
    return kind == other.kind && text == other.text && entries == other.entries;
}

std::int64_t PlistValue::Number() const
{
    // Parses the text without a look at kind; a text with no leading number gives 0, and a number
    // out of range stops at the type's limit.
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::optional<PlistValue> ReadPlist(const std::string& path)
{
    return Load(path);
}

bool WritePlist(const std::string& path, const PlistValue& top)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    AppendValue(plist, top);
    // Written beside the target so that the rename stays in one folder and swaps the files in one
    // step. Calls for the same path share this name and must take turns; Prefs holds its mutex_
    // around them.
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

std::optional<PlistDictionaries> ReadPlistDictionaries(const std::string& path)
{
    const std::optional<PlistValue> top = Load(path);
    if (!top) {
        return std::nullopt;
    }
    PlistDictionaries dictionaries;
    for (const auto& [key, value] : top->entries) {
        if (value.IsDictionary()) {
            dictionaries[key] = TextsOf(value);
        }
    }
    return dictionaries;
}

std::optional<PlistTexts> ReadPlistTexts(const std::string& path)
{
    const std::optional<PlistValue> top = Load(path);
    if (!top) {
        return std::nullopt;
    }
    return TextsOf(*top);
}

std::optional<std::vector<std::string>> ReadPlistArray(const std::string& path, const char* key)
{
    const std::optional<PlistValue> top = Load(path);
    if (!top) {
        return std::nullopt;
    }
    const PlistValue* array = top->Find(key);
    if (array == nullptr || array->kind != "array") {
        return std::nullopt;
    }
    // An array with no texts gives an empty list, which differs from the null for a missing array.
    std::vector<std::string> texts;
    for (const PlistEntry& entry : array->entries) {
        if (entry.value.IsText()) {
            texts.push_back(entry.value.text);
        }
    }
    return texts;
}

} // namespace Tarsk
