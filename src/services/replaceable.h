#pragma once

#include <memory>

namespace tambrel {

/// The service behind a facade: a `Default`, made on first use, unless another was put in its place.
template <class Service, class Default>
class Replaceable {
public:
    Service* operator->() {
        if (!service_) service_ = std::make_unique<Default>();
        return service_.get();
    }

    void use(std::unique_ptr<Service> service) { service_ = std::move(service); }
    void reset() { service_.reset(); }

private:
    std::unique_ptr<Service> service_;
};

}  // namespace tambrel
