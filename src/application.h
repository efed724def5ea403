// What the program sets up around its window, shared by its entry point and
// the start-up benchmark so that both start the same program.
#pragma once

// Before the application object exists: the platform to ask Qt for.
void PrepareEnvironment();

// On the application object: its identity for the desktop, and its icon.
void ConfigureApplication();
