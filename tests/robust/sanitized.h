// Whether the robustness tests run in a sanitizer build, which reserves
// terabytes of address space and so cannot run under an address-space
// limit.
#ifndef ROBUST_SANITIZED_H
#define ROBUST_SANITIZED_H

#ifdef TEAMPICK_SANITIZED
const bool sanitized = true;
#else
const bool sanitized = false;
#endif

#endif
