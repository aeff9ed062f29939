// Reads a JSON document the drawing reader can trust, without holding the
// whole document in memory.
//
// The elements of one list of the top-level object (the drawing's objects)
// are handed one by one to a sink as each is complete and are not kept; the
// rest of the document is built as usual, with that list left empty. The
// reader refuses what a plain JSON parse would take silently: a key given
// twice in one object (the later value would win) and nesting deeper than
// a drawing ever needs. A fault is reported with its place (the JSON path)
// or, for a syntax fault, the byte offset.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class AcDbJsonStreamReader {
public:
    static constexpr std::size_t kMaxDepth = 256;

    // Called with the index and the value of each element of the streamed
    // list; the value may be moved from.
    using ElementSink = std::function<void(std::size_t index, nlohmann::json& element)>;

    struct Fault {
        enum Kind { None, Syntax, NumberRange, DuplicateKey, TooDeep } kind = None;
        std::size_t byte = 0; // Syntax and NumberRange
        std::string place;    // DuplicateKey and TooDeep: JSON path
        std::string message;  // what is wrong, without the place
    };

    AcDbJsonStreamReader(std::string streamedKey, ElementSink sink);

    // Parse from text or an open file. False and fault() on a fault.
    bool parse(const std::string& text, nlohmann::json& document);
    bool parse(std::FILE* file, nlohmann::json& document);
    const Fault& fault() const { return m_fault; }

    // ---- the parser's events (nlohmann::json SAX interface) ----
    bool null();
    bool boolean(bool v);
    bool number_integer(nlohmann::json::number_integer_t v);
    bool number_unsigned(nlohmann::json::number_unsigned_t v);
    bool number_float(nlohmann::json::number_float_t v, const std::string&);
    bool string(std::string& v);
    bool binary(nlohmann::json::binary_t& v);
    bool start_object(std::size_t);
    bool key(std::string& k);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex);

private:
    struct Frame {
        nlohmann::json* node;
        bool isObject;
        bool streamed = false;
        std::size_t count = 0; // lists: elements so far
        std::string key;       // objects: the key of the value being read
        std::unordered_set<std::string> keys;
    };

    void reset();
    bool finish(bool parsed, nlohmann::json& document);
    nlohmann::json* place(nlohmann::json&& value);
    bool valueDone();
    bool open(nlohmann::json&& container, bool isObject);
    std::string path(std::size_t frames) const;

    std::string m_streamedKey;
    ElementSink m_sink;
    nlohmann::json m_document;
    nlohmann::json m_element; // the streamed element being built
    std::vector<Frame> m_stack;
    Fault m_fault;
};
