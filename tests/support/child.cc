// Child processes: fork, set up the streams, folder, environment and
// limits, exec; and the waiting and reading around it.
#include "child.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char **environ;

// The environment the child gets: this one with setup's entries in place
// of those of the same name.
static std::vector<std::string> childenv(const std::vector<std::string> &set) {
  std::vector<std::string> env;
  for (char **e = environ; *e; e++) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string &s : set)
      if (s.substr(0, s.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// In the child: puts fd on target (closing target when fd is -1).
static void place(int fd, int target) {
  if (fd < 0)
    close(target);
  else if (fd != target)
    dup2(fd, target);
}

// In the child: sets one resource limit, or exits.
static void limit(int resource, long long bytes) {
  if (bytes <= 0) return;
  rlimit r;
  r.rlim_cur = r.rlim_max = static_cast<rlim_t>(bytes);
  if (setrlimit(resource, &r) != 0) _exit(126);
}

pid_t startchild(const childsetup &setup,
                 const std::vector<std::string> &argv) {
  if (argv.empty()) return -1;
  // Everything the child needs is made before fork: after it only
  // async-signal-safe calls are made.
  std::vector<std::string> env = childenv(setup.env);
  std::vector<char *> args, envp;
  for (const std::string &a : argv)
    args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string &e : env)
    envp.push_back(const_cast<char *>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (setup.owngroup) setpgid(0, 0);
  if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0) _exit(126);
  // dup2 first, then close: an fd that is already 0, 1 or 2 stays put.
  int in = setup.in, out = setup.out, err = setup.err;
  if (in >= 0 && in <= 2) in = dup(in);
  if (out >= 0 && out <= 2) out = dup(out);
  if (err >= 0 && err <= 2) err = dup(err);
  place(in, 0);
  place(out, 1);
  place(err, 2);
  for (int fd = 3; fd < 256; fd++) close(fd);
  signal(SIGPIPE, SIG_DFL);
  limit(RLIMIT_AS, setup.addressspace);
  limit(RLIMIT_FSIZE, setup.filesize);
  execve(args[0], args.data(), envp.data());
  _exit(127);
}

int waitchild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

std::string readtoend(int fd) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

int openinput(const std::string &bytes) {
  char path[] = "/tmp/teampick-input-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return -1;
  unlink(path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}
