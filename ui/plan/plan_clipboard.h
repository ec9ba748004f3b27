#pragma once
// "Copy Plan": the plan on the clipboard, as aligned plain text (with the
// window's decimal separator, as the plan holds its texts) and as an HTML
// table that pastes into a spreadsheet or a mail, in one clipboard entry.

namespace plan {
struct TPlan;
}

void CopyPlanToClipboard(const plan::TPlan &plan);
