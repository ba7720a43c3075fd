// Memory for reading a large collection in a command-line run.
//
// A collection of a few tens of MB becomes a store of about as many MB, made of a few
// hundred thousand small blocks. Taken from the C library's heap, every 4 KB of it costs
// the process a page fault when first touched, and freeing the store at exit costs a call
// for every block. While a LargePageHeap lives, what the process allocates with operator
// new comes instead from one region that the system backs with large pages (2 MB, one
// fault each), and none of it is given back before the process ends; the system takes the
// region back at once at exit.
//
// Only for a run that ends soon after the reading: memory freed while the heap lives is
// not used again. A small file (under 4 MB) is read from the ordinary heap. Built with
// the address sanitizer, the heap does nothing (the sanitizer keeps its own allocator).
#pragma once

#include <QtGlobal>

namespace chant::tool {

class LargePageHeap {
public:
    // For reading a file of `fileBytes`.
    explicit LargePageHeap(qint64 fileBytes);
    // Later allocations come from the ordinary heap again; what was allocated stays valid.
    ~LargePageHeap();
    LargePageHeap(const LargePageHeap&) = delete;
    LargePageHeap& operator=(const LargePageHeap&) = delete;

    // True while allocations come from large pages.
    static bool isActive();

private:
    bool opened_ = false;
};

}  // namespace chant::tool
