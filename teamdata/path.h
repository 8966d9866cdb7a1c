// Joining a folder and a file name, the one way every tool does it.
#ifndef TEAMDATA_PATH_H
#define TEAMDATA_PATH_H

#include <string>

// file inside folder dir: file alone when dir is empty, else dir and file
// with one separator between them. A dir that already ends in one (/, and
// on Windows \ as well) gets none added.
std::string joinpath(const std::string &dir, const std::string &file);

#endif
