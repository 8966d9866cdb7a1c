// Child processes for the robustness tests: fork, set up, exec, collect.
#include "spawn.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// In the child: puts fd on target (closing target when fd is -1).
static void place(int fd, int target) {
  if (fd < 0)
    close(target);
  else if (fd != target)
    dup2(fd, target);
}

pid_t start(const childsetup &setup, const char *const *argv) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0) _exit(126);
  // dup2 first, then close: an fd that is already 0, 1 or 2 stays put.
  int in = setup.in, out = setup.out, err = setup.err;
  // Without these copies, placing one stream could destroy another's source: with in -1 and out 0,
  // closing 0 for the input would lose the output.
  if (in >= 0 && in <= 2) in = dup(in);
  if (out >= 0 && out <= 2) out = dup(out);
  if (err >= 0 && err <= 2) err = dup(err);
  place(in, 0);
  place(out, 1);
  place(err, 2);
  // Drops the originals and other inherited descriptors up to 255; a pipe's write end left open
  // here could keep its reader from seeing the end.
  for (int fd = 3; fd < 256; fd++) close(fd);
  // An ignored signal stays ignored across exec, so the default is set back here.
  signal(SIGPIPE, SIG_DFL);
  if (setup.aslimit > 0) {
    rlimit r;
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(setup.aslimit);
    if (setrlimit(RLIMIT_AS, &r) != 0) _exit(126);
  }
  execv(argv[0], const_cast<char *const *>(argv));
  // Reached only when execv fails; _exit leaves the stdio buffers copied from the parent
  // unflushed. 127 tells this from 126, a failed setup step.
  _exit(127);
}

int finish(pid_t pid) {
  int st = 0;
  while (waitpid(pid, &st, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(st)) return WEXITSTATUS(st);
  // A child killed by SIGKILL (9) gives 137.
  return 128 + WTERMSIG(st);
}

std::string readall(int fd) {
  std::string s;
  char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return s;
    s.append(buf, static_cast<size_t>(n));
  }
}

int inputfile(const std::string &text) {
  char path[] = "/tmp/teampick-input-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return -1;
  // The name goes at once, but the file lives until its last descriptor is closed.
  unlink(path);
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  // The writes left the offset at the end, where a reader would get nothing.
  lseek(fd, 0, SEEK_SET);
  return fd;
}

bool writefile(const std::string &path, const std::string &text) {
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose writes out what is still buffered, so it can fail after a full fwrite; it comes first
  // so that the file is closed either way.
  return std::fclose(f) == 0 && ok;
}

result run(const char *const *argv, const std::string &dir,
           const std::string &input, long aslimit) {
  result r;
  int in = inputfile(input);
  int out[2], err[2];
  if (in < 0 || pipe(out) != 0 || pipe(err) != 0) return r;
  childsetup setup;
  setup.dir = dir;
  setup.in = in;
  setup.out = out[1];
  setup.err = err[1];
  setup.aslimit = aslimit;
  pid_t pid = start(setup, argv);
  // The parent's write ends must go, or the pipes would not report their end after the child
  // exits.
  close(in);
  close(out[1]);
  close(err[1]);
  // Both pipes at once, so that neither can fill up and stall the child.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string *into[2] = {&r.out, &r.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; i++) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[65536];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
        fds[i].fd = -1;
        open--;
      }
    }
  }
  // Waiting comes after the draining, since a child blocked on a full pipe would not exit.
  r.status = pid > 0 ? finish(pid) : -1;
  return r;
}

result runteampick(const std::string &dir, const std::string &input,
                   long aslimit) {
  const char *argv[] = {TEAMPICK_EXE, nullptr};
  return run(argv, dir, input, aslimit);
}
