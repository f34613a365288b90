/*
 * Spawns a program with its three standard streams tied to files, then polls until it ends or its
 * time is up. The shorter overload supplies /dev/null as input and hands over to the longer one. A
 * failed start, a timeout and death by a signal all return -1.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &out, const std::filesystem::path &err) {
  return RunProgram(strProgram, args, dir, "/dev/null", out, err);
}

int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &in, const std::filesystem::path &out, const std::filesystem::path &err) {
  std::vector<std::string> argv = {strProgram};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char *> pointers;
  // These point into argv's strings, so argv must stay unchanged until the spawn.
  for (std::string &arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Actions run in the order added, so relative stream paths resolve before the folder changes.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  int nSpawn = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (nSpawn != 0) return -1;
  int nStatus = 0;
  // waitpid gives 0 while the child runs; nWaited counts milliseconds in steps of 10, up to 60000.
  for (int nWaited = 0; waitpid(pid, &nStatus, WNOHANG) == 0; nWaited += 10) {
    if (nWaited >= 1000 * kKillAfterSeconds) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise stay a zombie.
      waitpid(pid, &nStatus, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}
