#pragma once

#include <string>

namespace zeigerkunst {

// Two copies of the trainer that end at the same moment must both get their result into the
// list: each takes this lock before it reads the list and holds it until it has written the
// new one, so the second reads what the first wrote. The lock is a file of its own beside the
// list ("Highscore.txt.lock", empty), since the list itself is replaced by a new file at every
// save. When the lock cannot be had (a read-only folder, a link standing at its name), standard
// error says so and the trainer goes on without it.
class HighscoreLock {
public:
    explicit HighscoreLock(const std::string& listPath);
    ~HighscoreLock();
    HighscoreLock(const HighscoreLock&) = delete;
    HighscoreLock& operator=(const HighscoreLock&) = delete;

    bool held() const { return m_fd >= 0; }

    static std::string lockPath(const std::string& listPath);

private:
    int m_fd = -1;
};

} // namespace zeigerkunst
