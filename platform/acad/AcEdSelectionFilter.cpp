/*
 * Turns a resbuf chain into a tree of conditions and tests entities against it. The constructor
 * walks the chain once with a stack of open groups: -4 entries open or close a group, and the
 * other supported codes add a leaf to the innermost one. The first entry it cannot accept sets
 * m_error and ends the parse. matches then evaluates the tree recursively through eval.
 */
#include "AcEdSelectionFilter.h"

#include "AcutWcMatch.h"
#include "acdb/AcDbEntity.h"

namespace {

// A null string becomes empty, so a -4 entry without text ends as an unsupported conditional.
CString upper(const wchar_t* s)
{
    CString u(s ? s : L"");
    u.MakeUpper();
    return u;
}

} // namespace

AcEdSelectionFilter::AcEdSelectionFilter(const resbuf* list)
{
    // Only the innermost open group gains children, so the pointers to the groups still open stay
    // valid while its list grows.
    std::vector<Node*> stack{&m_root};
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        Node& top = *stack.back();
        Node leaf;
        switch (rb->restype) {
        case -4: {
            const CString op = upper(rb->resval.rstring);
            Node::Kind kind = Node::And;
            if (op == L"<AND" || op == L"AND>")
                kind = Node::And;
            else if (op == L"<OR" || op == L"OR>")
                kind = Node::Or;
            else if (op == L"<NOT" || op == L"NOT>")
                kind = Node::Not;
            else if (op == L"<XOR" || op == L"XOR>")
                kind = Node::Xor;
            else {
                m_error = CString(L"unsupported conditional \"") + (rb->resval.rstring ? rb->resval.rstring : L"") + L"\"";
                return;
            }
            // The chain "<OR", layer A, layer B, "OR>" adds one Or node with two Layer children to
            // the enclosing group. The continue skips the leaf push after the switch.
            if (op[0] == L'<') {
                Node group;
                group.kind = kind;
                top.children.push_back(group);
                stack.push_back(&top.children.back());
                continue;
            }
            // The root at the bottom of the stack must never be popped, and a group closes only
            // with its own operator: "<OR" followed by "AND>" is refused.
            if (stack.size() < 2 || top.kind != kind) {
                m_error = CString(L"unbalanced conditional \"") + op + L"\"";
                return;
            }
            // eval indexes the operands of Not and Xor without checking, so their counts are
            // settled here. And and Or may be empty: an empty And is true, an empty Or false.
            if ((kind == Node::Not && top.children.size() != 1) || (kind == Node::Xor && top.children.size() != 2)) {
                m_error = CString(L"wrong number of operands for \"") + op + L"\"";
                return;
            }
            stack.pop_back();
            continue;
        }
        case 0:
        case RTDXF0:
            leaf.kind = Node::DxfName;
            leaf.pattern = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        case 8:
            leaf.kind = Node::Layer;
            leaf.pattern = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        case 62:
            leaf.kind = Node::Color;
            leaf.number = rb->resval.rint;
            break;
        case 67:
            leaf.kind = Node::Space;
            leaf.number = rb->resval.rint;
            break;
        case 410:
            leaf.kind = Node::Layout;
            leaf.pattern = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        default: {
            CString msg;
            msg.Format(L"unsupported filter group code %d", static_cast<int>(rb->restype));
            m_error = msg;
            return;
        }
        }
        top.children.push_back(leaf);
    }
    // Only the root may remain; a "<NOT" without its "NOT>" leaves 2 entries.
    if (stack.size() != 1)
        m_error = L"unclosed conditional in the filter";
}

bool AcEdSelectionFilter::matches(const AcDbEntity& entity) const
{
    // Validity is tested first because a parse that stopped early can leave a Not without the
    // operand eval takes.
    return isValid() && eval(m_root, entity);
}

bool AcEdSelectionFilter::eval(const Node& n, const AcDbEntity& e) const
{
    switch (n.kind) {
    case Node::And:
        for (const Node& c : n.children)
            if (!eval(c, e))
                return false;
        return true;
    case Node::Or:
        for (const Node& c : n.children)
            if (eval(c, e))
                return true;
        return false;
    case Node::Not:
        return !eval(n.children.front(), e);
    case Node::Xor:
        return eval(n.children[0], e) != eval(n.children[1], e);
    case Node::DxfName:
        return AcutWcMatches(CString(e.isA()->dxfName().c_str()).GetString(), n.pattern);
    case Node::Layer:
        return AcutWcMatches(e.layer().GetString(), n.pattern);
    case Node::Color:
        return e.colorIndex() == n.number;
    case Node::Space:
        return n.number == 0; // every selectable entity is in model space
    case Node::Layout:
        // The entity plays no part: the pattern is tested against the fixed name "Model", so the
        // result is the same for every entity.
        return AcutWcMatches(L"Model", n.pattern);
    }
    return false;
}
