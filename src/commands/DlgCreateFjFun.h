// The module-wide room options dialog (CDlgCreateFj): show, hide, read and
// close it. Commands call these functions and never hold the dialog.
//
// The dialog is made on the first show, as a modeless dialog owned by the
// host's main frame, with the module's resources current while it is made;
// it is hidden (not destroyed) after each command and destroyed only by
// CloseDlgCreateFj (module load and unload). The reading functions answer
// neutral values, and create nothing, while there is no dialog; a dialog
// object whose window could not be made counts as absent for them.
#pragma once

class CComboBox;
class CString;

// 1 show, anything else hide; creates the dialog on first use. 1, or 0 when
// the dialog object or its window could not be made (reported on the
// command line).
int ShowDlgCreateFj(int show);
// Shows or hides an existing dialog (1); 0 when there is none.
int SetDlgCreateFjVisible(int show);
// Destroys the window and the object; 1, also when there was none.
int CloseDlgCreateFj();

// The item data of the selected item of the floor (207), ceiling (208) and
// wall-finish (209) mode lists, read in that order; the controls stay as
// the user set them. 1 when all three were read. A read that fails stops
// the reading (the later outputs keep their values) and gives 0; without
// the dialog: 0, outputs untouched.
int GetDlgCreateFjModes(int& floorMode, int& ceilingMode, int& wallDeMode);
// The state of check box 221 (1 checked) after taking the controls' values
// into the dialog; 0 without the dialog.
int GetDlgCreateFjBoundVisible();

// Adds an item with its data to a combo box (at the place its sorting
// gives it).
void AddComboItem(CComboBox& combo, const CString& text, int data);
// Selects the first item whose data is data; 1, or 0 (selection unchanged)
// when no item has it. The option dialogs select their default mode this
// way, so the default does not depend on how the list sorts its texts.
int SelectComboItemOfData(CComboBox& combo, int data);

// The selected item's data of a combo box: 1 and data. 0 with data
// untouched when nothing is selected, or after printing the stamp when an
// exception is caught.
int GetComboSelData(CComboBox& combo, int& data);
