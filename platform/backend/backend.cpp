#include "platform/backend/backend.h"

#include "platform/backend/headless.h"

namespace tv::win {
namespace {

// Never destroyed at exit: whatever calls exit() (a library giving up inside
// one of its calls), the clean-up it runs must not close a display the call
// may still hold. The program drops the backend itself before it returns.
std::unique_ptr<Backend>& Current() {
    static auto* backend = new std::unique_ptr<Backend>(std::make_unique<HeadlessBackend>());
    return *backend;
}

} // namespace

Backend& CurrentBackend() { return *Current(); }

void SetBackend(std::unique_ptr<Backend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

} // namespace tv::win
