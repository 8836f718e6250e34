#include "host/phone/sheet_sharing.h"

namespace host {

void SheetSharing::Share(engine::ShareRequest request) {
    requests.push_back({request.file, request.subject, request.text, nullptr});
}

}  // namespace host
