#pragma once

namespace desktoptest {

// Whether this run is Brenlow's (--edition=Brenlow), else VendraE's.
bool& BrenlowRun();

}  // namespace desktoptest
