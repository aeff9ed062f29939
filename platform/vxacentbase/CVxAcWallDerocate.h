// Wall finish (component types 703 to 706): a plain wall finish, or a
// skirting (TiJiao) or wainscot (QiangQun) piece laid on a plain one.
//
// Kept on the entity: the tag (surface class of the host: 0, 1, 2, or 3 for
// none), the draw-name flag, the dry-hang offset in millimetres (0: laid on
// the face), the kind (plain, skirting or wainscot), the links of a plain
// finish to its skirting and wainscot pieces, the back link of a piece to
// its plain finish, and the offset-click state of the double-click editor.
#pragma once

#include "CVxAcOneLineEnt.h"

class CVxAcWallDerocate : public CVxAcOneLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcWallDerocate)
public:
    // Surface class of the host wall or column (0, 1, 2), 3 for none.
    enum ETag_T { ETag_Class0 = 0, ETag_Class1 = 1, ETag_Class2 = 2, ETag_None = 3 };
    // What the finish is.
    enum EWallDeKind_T { EKind_WallDe = 0, EKind_TiJiao = 1, EKind_QiangQun = 2 };

    CVxAcWallDerocate() = default;
    static CString GetFilterForWallDerocate();

    ETag_T GetTag() const;
    // A value outside 0..3 stores ETag_None.
    void SetTag(int tag);
    void SetTag(ETag_T tag) { SetTag(static_cast<int>(tag)); }
    int GetDrawName() const;
    void SetDrawName(int drawName);
    int GetOffsetWall() const;
    void SetOffsetWall(int offset);

    // --- kind and links ------------------------------------------------------
    EWallDeKind_T GetWallDeKind() const;
    void SetWallDeKind(EWallDeKind_T kind);
    int IsWallDe() const;
    int IsTiJiao() const;
    int IsQiangQun() const;
    // Links of a plain finish (null: no such piece). Result 1 when at least
    // one link is set, else 0; both outs are written either way.
    int GetTJAndQQ(AcDbObjectId& skirting, AcDbObjectId& wainscot) const;
    void SetTiJiao(const AcDbObjectId& skirting);
    void SetQiangQun(const AcDbObjectId& wainscot);
    // Back link of a piece. A piece has no pieces of its own, so a non-null
    // link clears the skirting and wainscot links (a piece made as a clone
    // of its wall finish would otherwise keep the finish's links). The
    // one-argument form keeps the kind; the two-argument form also sets it
    // from the link mode (0 skirting, 1 wainscot; any other value keeps it).
    void SetAttachWallDe(const AcDbObjectId& wallDe);
    void SetAttachWallDe(const AcDbObjectId& wallDe, int linkMode);
    // 1 and the plain finish when the back link is set, else 0.
    int GetAttachWallDe(AcDbObjectId& wallDe) const;

    // --- double-click editing --------------------------------------------
    // 1 when the finish is dry-hung and pt lies in its offset part: the strip
    // between the finish line and the wall face (the line moved by the
    // offset to its left), within 1.0.
    int IsClickOffsetWall(const AcGePoint3d& pt) const;
    // The offset-click state (1 while the offset part is being edited).
    void ClickOffsetWall(int state);
    int GetClickOffsetWall() const;

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    ETag_T m_tag = ETag_None;
    int m_drawName = 0;
    int m_offsetWall = 0;
    EWallDeKind_T m_kind = EKind_WallDe;
    AcDbObjectId m_tiJiao;
    AcDbObjectId m_qiangQun;
    AcDbObjectId m_attachWallDe;
    int m_clickOffset = 0;
};
