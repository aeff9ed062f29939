/*
 * Reads the argument list in one pass from left to right, each option taking its value with it,
 * and then checks the combinations that can only be judged once the whole list is known. Values
 * gather in a local HostOptions that is copied to the caller on success alone, so a failed parse
 * changes error and leaves options as it was. A repeated option that takes a value is refused,
 * while repeated flags such as --summary do no harm.
 */
#include "HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// One dash is not enough here, so a file name such as "-a.svg" can still be taken as a value. A
// bare "--" counts as an option.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-' && arg[1] == '-'; }

bool parseStorey(const std::string& text, int& storey)
{
    // strtol converts nothing from an empty text, yet its end pointer would then stand on the
    // terminator, and the check below would accept the text as 0.
    if (text.empty())
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a fault of this number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator: "2x" stops at the x and is refused, "-3" passes.
    // The int bounds matter where long is wider than int, as the cast below would otherwise change
    // the value.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    storey = static_cast<int>(v);
    return true;
}

} // namespace

const char* HostOptionsParser::usage()
{
    return "usage: vxhost [--project FILE] [--drawing FILE] [--summary]\n"
           "              [--script FILE | --interactive] [--save [FILE]]\n"
           "              [--svg FILE [--storey N]] [--quantities FILE] [--help]\n"
           "\n"
           "  --project FILE   project database (SQLite) to make current\n"
           "  --drawing FILE   drawing (JSON) to work on; without it a new, empty drawing\n"
           "  --summary        print the entities by class, layer and storey\n"
           "  --script FILE    run commands from FILE: one command or answer per line,\n"
           "                   ';' starts a comment\n"
           "  --interactive    read commands from the terminal (standard input)\n"
           "  --save [FILE]    save the drawing, to FILE or to the drawing's own file\n"
           "  --svg FILE       write a picture of one storey as SVG\n"
           "  --storey N       storey of the picture (default: the project's current storey)\n"
           "  --quantities FILE  write the calculation parameters of every finish as CSV\n"
           "                   and print their totals per kind of finish\n"
           "\n"
           "Steps run in this order: load, commands, summary, quantities, picture, save.\n"
           "Exit codes: 0 done, 1 a file or a command failed, 2 bad arguments.\n";
}

bool HostOptionsParser::parse(const std::vector<std::string>& args, HostOptions& options, CString& error)
{
    HostOptions o;
    bool seenStorey = false;
    // Gives false so that a caller can set the message and leave in one return statement.
    auto fail = [&](const std::string& message) {
        error = CString(message);
        return false;
    };
    // The file name after an option that needs one.
    auto takeValue = [&](size_t& i, const std::string& name, CString& target) {
        // A filled target is the only sign that the option came before. This holds because empty
        // names are refused below.
        if (!target.IsEmpty())
            return fail(name + " is given twice");
        // In "--svg --summary" the next argument is an option, so --svg is reported as lacking its
        // name instead of swallowing the flag.
        if (i + 1 >= args.size() || isOption(args[i + 1]))
            return fail(name + " needs a file name");
        if (args[i + 1].empty())
            return fail(name + " needs a file name (got an empty one)");
        // i is the loop's own index, taken by reference: moving it here keeps the file name from
        // being read as the next argument.
        target = CString(args[++i]);
        return true;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--project") {
            if (!takeValue(i, a, o.projectPath))
                return false;
        } else if (a == "--drawing") {
            if (!takeValue(i, a, o.drawingPath))
                return false;
        } else if (a == "--script") {
            if (!takeValue(i, a, o.scriptPath))
                return false;
        } else if (a == "--svg") {
            if (!takeValue(i, a, o.svgPath))
                return false;
        } else if (a == "--quantities") {
            if (!takeValue(i, a, o.quantitiesPath))
                return false;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--interactive") {
            o.interactive = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--save") {
            // The path cannot show a repeat as it does in takeValue, since --save may rightly
            // leave it empty; the flag is tested instead.
            if (o.save)
                return fail("--save is given twice");
            o.save = true;
            if (i + 1 < args.size() && !isOption(args[i + 1])) {
                if (args[i + 1].empty())
                    return fail("--save got an empty file name");
                o.savePath = CString(args[++i]);
            }
        } else if (a == "--storey") {
            if (seenStorey)
                return fail("--storey is given twice");
            seenStorey = true;
            int storey = 0;
            if (i + 1 >= args.size())
                return fail("--storey needs a storey id");
            // An option in the value's place needs no test of its own: "--storey --svg" fails here
            // because "--svg" is not a number.
            if (!parseStorey(args[i + 1], storey))
                return fail("--storey needs a whole number, not \"" + args[i + 1] + "\"");
            ++i;
            o.svgStorey = storey;
        } else if (isOption(a) || (a.size() > 1 && a[0] == '-')) {
            return fail("unknown option \"" + a + "\"");
        } else {
            return fail("unexpected argument \"" + a + "\" (options begin with --)");
        }
    }

    // Help wins over the combination checks below, but not over faults found in the loop: "--help
    // --script a --interactive" succeeds, "--help --bogus" fails.
    if (o.help) {
        options = o;
        return true;
    }
    if (!o.scriptPath.IsEmpty() && o.interactive)
        return fail("--script and --interactive cannot be used together");
    if (o.svgStorey && o.svgPath.IsEmpty())
        return fail("--storey belongs to --svg, which is missing");
    // With no name the save falls back on the file the drawing was read from, and a new drawing
    // has none.
    if (o.save && o.savePath.IsEmpty() && o.drawingPath.IsEmpty())
        return fail("--save without a file name needs --drawing (there is no file to save to)");
    options = o;
    return true;
}
