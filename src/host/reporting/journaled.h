#pragma once

#include <memory>

#include "host/reporting/event_journal.h"

namespace host {

// Base of a stand-in that writes its calls to the journal under a service's name.
template <class Interface>
class Journaled : public Interface {
public:
    Journaled(std::shared_ptr<EventJournal> journal, std::string service)
        : journal(std::move(journal)), service(std::move(service)) {}

protected:
    void Note(std::string_view call, const engine::Json::Object& parameters = {}) {
        journal->Write(service, call, parameters);
    }

private:
    std::shared_ptr<EventJournal> journal;
    std::string service;
};

}  // namespace host
