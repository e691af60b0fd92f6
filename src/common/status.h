// The status the planner's routines answer besides 0.
#pragma once

// Failure, and the end of a file; a failure a person can meet has been shown by then.
constexpr int kStatusFailed = -32101;
