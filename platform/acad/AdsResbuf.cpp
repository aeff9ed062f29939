#include "AdsResbuf.h"

#include "acdb/AcDbDatabase.h"

#include <cstdarg>
#include <cwchar>

AdsValueKind acutValueKind(int t)
{
    auto in = [t](int a, int b) { return t >= a && t <= b; };
    switch (t) {
    case RTSHORT:
        return AdsValueKind::Short;
    case RTLONG:
        return AdsValueKind::Long;
    case RTREAL:
    case RTANG:
    case RTORINT:
        return AdsValueKind::Real;
    case RTPOINT:
    case RT3DPOINT:
        return AdsValueKind::Point;
    case RTSTR:
    case RTDXF0:
    case -4:
        return AdsValueKind::String;
    case RTENAME:
    case -1:
    case -2:
        return AdsValueKind::EntityName;
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
        return AdsValueKind::None;
    default:
        break;
    }
    if (in(0, 9) || in(100, 109) || in(300, 309) || in(410, 419) || in(999, 1009))
        return AdsValueKind::String;
    if (in(10, 37) || in(110, 112) || in(210, 239) || in(1010, 1013))
        return AdsValueKind::Point;
    if (in(38, 59) || in(140, 149) || in(460, 469) || in(1040, 1042))
        return AdsValueKind::Real;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
        return AdsValueKind::Short;
    if (in(90, 99) || in(450, 459) || t == 1071)
        return AdsValueKind::Long;
    if (in(330, 369))
        return AdsValueKind::EntityName;
    return AdsValueKind::None; // caller tells "no value" from "unknown" by validType
}

namespace {

bool validType(int t)
{
    if (acutValueKind(t) != AdsValueKind::None)
        return true;
    return t == RTLB || t == RTLE || t == RTDOTE || t == RTNIL || t == RTT || t == RTVOID;
}

ACHAR* copyString(const ACHAR* s)
{
    const size_t n = s ? std::wcslen(s) : 0;
    auto* out = new ACHAR[n + 1];
    if (n)
        std::wmemcpy(out, s, n);
    out[n] = L'\0';
    return out;
}

} // namespace

resbuf* acutNewRb(int rtype)
{
    auto* rb = new resbuf{};
    rb->rbnext = nullptr;
    rb->restype = static_cast<short>(rtype == RTDXF0 ? 0 : rtype);
    return rb;
}

int acutRelRb(resbuf* rb)
{
    while (rb) {
        resbuf* next = rb->rbnext;
        if (acutValueKind(rb->restype) == AdsValueKind::String)
            delete[] rb->resval.rstring;
        delete rb;
        rb = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int t = rtype; t != 0 && t != RTNONE; t = va_arg(args, int)) {
        if (!validType(t)) {
            va_end(args);
            acutRelRb(head);
            return nullptr;
        }
        resbuf* rb = acutNewRb(t);
        switch (acutValueKind(t)) {
        case AdsValueKind::Short:
            rb->resval.rint = static_cast<short>(va_arg(args, int));
            break;
        case AdsValueKind::Long:
            rb->resval.rlong = static_cast<std::int32_t>(va_arg(args, int));
            break;
        case AdsValueKind::Real:
            rb->resval.rreal = va_arg(args, double);
            break;
        case AdsValueKind::Point: {
            const ads_real* p = va_arg(args, const ads_real*);
            for (int i = 0; i < 3; ++i)
                rb->resval.rpoint[i] = p ? p[i] : 0.0;
            break;
        }
        case AdsValueKind::String:
            rb->resval.rstring = copyString(va_arg(args, const ACHAR*));
            break;
        case AdsValueKind::EntityName: {
            const std::int64_t* n = va_arg(args, const std::int64_t*);
            rb->resval.rlname[0] = n ? n[0] : 0;
            rb->resval.rlname[1] = n ? n[1] : 0;
            break;
        }
        case AdsValueKind::None:
            break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}

int acdbGetAdsName(ads_name name, const AcDbObjectId& id)
{
    if (id.isNull()) {
        ads_name_clear(name);
        return RTERROR;
    }
    name[0] = static_cast<std::int64_t>(id.asOldId());
    name[1] = reinterpret_cast<std::intptr_t>(id.database());
    return RTNORM;
}

int acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    auto* db = reinterpret_cast<AcDbDatabase*>(static_cast<std::intptr_t>(name[1]));
    if (!db || name[0] <= 0 || !AcDbDatabase::isLive(db))
        return Acad::eInvalidInput;
    id = AcDbObjectId(db, static_cast<std::uint64_t>(name[0]));
    return Acad::eOk;
}
