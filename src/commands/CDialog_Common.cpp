/*
 * Forwards the template id and parent window to CDialog, adding no state or behaviour.
 */
#include "CDialog_Common.h"

CDialog_Common::CDialog_Common(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CDialog_Common::~CDialog_Common() = default;
