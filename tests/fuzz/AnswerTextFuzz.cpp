// Fuzz target: the text form of answers to the input service, as scripts
// and the terminal give them. Every line is read or refused with a message.
#include "FuzzTarget.h"

#include "acad/AcEdInputAnswer.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const CString line(text.substr(start, end - start));
        AcEdInputAnswer answer;
        CString error;
        if (!AcEdInputAnswer::fromText(line, answer, error))
            vxfuzz::require(!error.IsEmpty(), "a refused answer has a message");
        AcGePoint3d pt;
        AcEdInputAnswer::parsePoint(line, pt);
        start = end + 1;
    }
    return 0;
}
