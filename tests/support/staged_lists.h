#pragma once

namespace testsupport {

// Stages edition A's sixteen lists as the working set holds them, with their
// references as names: what files written from the working set would stage.
void StageWorkingLists();

}  // namespace testsupport
