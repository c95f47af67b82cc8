// The single-instance guard: only one copy of the program runs per user.
#pragma once

namespace gusherton {

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;

    // True when this copy now holds the guard (or held it already); false while another running
    // copy holds it.
    virtual bool TryAcquire() = 0;
    // Gives the guard up (also done when the guard is destroyed).
    virtual void Release() = 0;
};

}  // namespace gusherton
