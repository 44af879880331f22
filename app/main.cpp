// SPDX-License-Identifier: GPL-3.0-or-later
// The process entry: hands the framework's entry the program's module and
// the command line.
#include "platform/cwinapp.h"
#include "res/module.h"

int main(int argc, char** argv) { return AfxWinMain(ResonaxModule(), argc, argv, SW_SHOWDEFAULT); }
