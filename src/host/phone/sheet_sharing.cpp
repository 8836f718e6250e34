/*
 * Records each share request and shows it in a sheet, dismissing the sheet of the request before.
 */
#include "host/phone/sheet_sharing.h"

#include "host/sheets/share_sheet.h"

namespace host {

void SheetSharing::Share(engine::ShareRequest request) {
    // Copied before the request is moved into the sheet.
    requests.push_back({request.file, request.subject, request.text, nullptr});
    if (sheet) sheet->Dismiss();
    sheet = Sheet::Open<ShareSheet>("share", std::move(request), [this](const std::string& text) {
        copiedText = text;
        if (copyToSystem) copyToSystem(text);
    });
}

}  // namespace host
