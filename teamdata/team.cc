// Storage for the program-wide team table.
#include "team.h"

team teamarray[nteams + 1];
