#include "CSlotRecord.h"

#include <cstdint>

bool CSlotRecord::readFrom(const AcDbObject* obj)
{
    m_slots.clear();
    if (!obj)
        return false;
    AcDbTypedValueList items;
    if (obj->getNamedRecord(m_name, items) != Acad::eOk)
        return false;
    std::map<int, std::vector<AcDbHandle>> slots;
    size_t i = 0;
    while (i < items.size()) {
        if (items[i].code() != AcDbTypedValue::kInt16 || i + 1 >= items.size() ||
            items[i + 1].code() != AcDbTypedValue::kInt32)
            return false;
        const int slot = static_cast<int>(items[i].asInt());
        const auto count = items[i + 1].asInt();
        i += 2;
        if (count < 0 || i + static_cast<size_t>(count) > items.size())
            return false;
        std::vector<AcDbHandle>& hs = slots[slot];
        for (std::int64_t k = 0; k < count; ++k, ++i) {
            if (!items[i].isHandle())
                return false;
            hs.push_back(items[i].asHandle());
        }
    }
    m_slots = std::move(slots);
    return true;
}

Acad::ErrorStatus CSlotRecord::writeTo(AcDbObject* obj) const
{
    if (!obj)
        return Acad::eNullObjectPointer;
    // Slot numbers are stored in 16 bits: a larger one would come back as
    // another slot.
    for (const auto& [slot, hs] : m_slots)
        if (slot < INT16_MIN || slot > INT16_MAX)
            return Acad::eOutOfRange;
    AcDbTypedValueList items;
    for (const auto& [slot, hs] : m_slots) {
        items.push_back(AcDbTypedValue::int16(slot));
        items.push_back(AcDbTypedValue::int32(static_cast<std::int64_t>(hs.size())));
        for (const auto& h : hs)
            items.push_back(AcDbTypedValue::handle(h));
    }
    return obj->setNamedRecord(m_name, items);
}

AcArray<AcDbObjectId> CSlotRecord::ids(int slot, AcDbDatabase* db) const
{
    AcArray<AcDbObjectId> out;
    auto it = m_slots.find(slot);
    if (it == m_slots.end())
        return out;
    for (const auto& h : it->second)
        out.append(h.isNull() ? AcDbObjectId() : AcDbObjectId(db, h.value()));
    return out;
}

AcDbObjectId CSlotRecord::id(int slot, AcDbDatabase* db) const
{
    const AcArray<AcDbObjectId> all = ids(slot, db);
    return all.isEmpty() ? AcDbObjectId() : all[0];
}

std::vector<AcDbHandle> CSlotRecord::handles(int slot) const
{
    auto it = m_slots.find(slot);
    return it == m_slots.end() ? std::vector<AcDbHandle>() : it->second;
}

void CSlotRecord::setIds(int slot, const AcArray<AcDbObjectId>& ids)
{
    std::vector<AcDbHandle> hs;
    for (const auto& id : ids)
        hs.push_back(id.handle());
    m_slots[slot] = std::move(hs);
}

void CSlotRecord::setId(int slot, const AcDbObjectId& id) { m_slots[slot] = {id.handle()}; }

void CSlotRecord::setHandles(int slot, const std::vector<AcDbHandle>& handles) { m_slots[slot] = handles; }
