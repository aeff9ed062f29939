#include "AcDbJsonStreamReader.h"

using nlohmann::json;

AcDbJsonStreamReader::AcDbJsonStreamReader(std::string streamedKey, ElementSink sink)
    : m_streamedKey(std::move(streamedKey)), m_sink(std::move(sink))
{
}

void AcDbJsonStreamReader::reset()
{
    m_document = json();
    m_element = json();
    m_stack.clear();
    m_fault = Fault();
}

bool AcDbJsonStreamReader::parse(const std::string& text, json& document)
{
    reset();
    return finish(json::sax_parse(text, this), document);
}

bool AcDbJsonStreamReader::parse(std::FILE* file, json& document)
{
    reset();
    return finish(json::sax_parse(file, this), document);
}

bool AcDbJsonStreamReader::finish(bool parsed, json& document)
{
    m_stack.clear();
    m_element = json();
    if (!parsed || m_fault.kind != Fault::None) {
        if (m_fault.kind == Fault::None)
            m_fault = {Fault::Syntax, 0, "", "the text ends early"};
        m_document = json();
        return false;
    }
    document = std::move(m_document);
    m_document = json();
    return true;
}

std::string AcDbJsonStreamReader::path(std::size_t frames) const
{
    std::string p;
    for (std::size_t i = 0; i < frames && i < m_stack.size(); ++i)
        p += "/" + (m_stack[i].isObject ? m_stack[i].key : std::to_string(m_stack[i].count));
    return p;
}

json* AcDbJsonStreamReader::place(json&& value)
{
    if (m_stack.empty()) {
        m_document = std::move(value);
        return &m_document;
    }
    Frame& top = m_stack.back();
    if (top.isObject) {
        json& slot = (*top.node)[top.key];
        slot = std::move(value);
        return &slot;
    }
    if (top.streamed) {
        m_element = std::move(value);
        return &m_element;
    }
    top.node->push_back(std::move(value));
    return &top.node->back();
}

// A value is complete: a streamed element goes to the sink, a list counts it.
bool AcDbJsonStreamReader::valueDone()
{
    if (m_stack.empty() || m_stack.back().isObject)
        return true;
    Frame& top = m_stack.back();
    if (top.streamed) {
        m_sink(top.count, m_element);
        m_element = json();
    }
    ++top.count;
    return true;
}

bool AcDbJsonStreamReader::open(json&& container, bool isObject)
{
    if (m_stack.size() >= kMaxDepth) {
        m_fault = {Fault::TooDeep, 0, path(m_stack.size()),
                   "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
        return false;
    }
    const bool streamed = !isObject && m_stack.size() == 1 && m_stack[0].isObject &&
                          m_stack[0].key == m_streamedKey;
    json* node = place(std::move(container));
    m_stack.push_back({node, isObject, streamed, 0, {}, {}});
    return true;
}

bool AcDbJsonStreamReader::null() { return place(json(nullptr)), valueDone(); }
bool AcDbJsonStreamReader::boolean(bool v) { return place(json(v)), valueDone(); }
bool AcDbJsonStreamReader::number_integer(json::number_integer_t v) { return place(json(v)), valueDone(); }
bool AcDbJsonStreamReader::number_unsigned(json::number_unsigned_t v) { return place(json(v)), valueDone(); }
bool AcDbJsonStreamReader::number_float(json::number_float_t v, const std::string&)
{
    return place(json(v)), valueDone();
}
bool AcDbJsonStreamReader::string(std::string& v) { return place(json(std::move(v))), valueDone(); }
bool AcDbJsonStreamReader::binary(json::binary_t& v) { return place(json(std::move(v))), valueDone(); }
bool AcDbJsonStreamReader::start_object(std::size_t) { return open(json::object(), true); }
bool AcDbJsonStreamReader::start_array(std::size_t) { return open(json::array(), false); }

bool AcDbJsonStreamReader::key(std::string& k)
{
    Frame& top = m_stack.back();
    if (!top.keys.insert(k).second) {
        m_fault = {Fault::DuplicateKey, 0, path(m_stack.size() - 1) + "/" + k, "key \"" + k + "\" given twice"};
        return false;
    }
    top.key = std::move(k);
    return true;
}

bool AcDbJsonStreamReader::end_object()
{
    m_stack.pop_back();
    return valueDone();
}

bool AcDbJsonStreamReader::end_array()
{
    m_stack.pop_back();
    return valueDone();
}

bool AcDbJsonStreamReader::parse_error(std::size_t position, const std::string&,
                                       const nlohmann::detail::exception& ex)
{
    // 406: a number too large for a double, which is JSON syntax all the same.
    if (ex.id == 406)
        m_fault = {Fault::NumberRange, position, "", "number out of range"};
    else
        m_fault = {Fault::Syntax, position, "", ex.what()};
    return false;
}
