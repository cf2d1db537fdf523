/* Resource ids shared by the resource script and the program's code; plain #defines because
   windres reads this file too. */
#pragma once

/* The program's icon: window, task bar, Explorer (the lowest icon id is the file's icon). */
#define VELMURAN_IDI_APP 1
