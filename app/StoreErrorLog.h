#pragma once

// Sends the profile and macro store's failure lines to the daily log as debug lines; they still
// go to the error output. Installed once at start-up.
void installStoreErrorLog();
