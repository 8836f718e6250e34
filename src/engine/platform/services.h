#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/base/ref.h"
#include "engine/base/statics.h"

namespace engine {

// The phone and the outside services, each behind an interface of this folder. The host provides them; a test may
// provide its own in place of any.
class Services {
public:
    template <class Interface>
    void Provide(std::shared_ptr<Interface> service) {
        provided[typeid(Interface)] = std::move(service);
    }

    template <class Interface>
    Interface* Find() const {
        const auto found = provided.find(typeid(Interface));
        return found == provided.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> provided;
};

// Throws if the host provides none.
template <class Interface>
Interface& Service() {
    auto* service = Static<Services>().Find<Interface>();
    if (!service) ThrowEmptyRef(typeid(service));
    return *service;
}

}  // namespace engine
