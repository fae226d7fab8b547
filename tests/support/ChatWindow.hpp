#pragma once

#include <string>

// A small window of the test's own at the display's top left corner, out of a game's way (the
// games' windows stand in the middle): the chat window a player turns to, which takes the
// keyboard focus from the game. It goes when the object does.
class ChatWindow {
public:
    ChatWindow();
    ~ChatWindow();
    ChatWindow(const ChatWindow&) = delete;
    ChatWindow& operator=(const ChatWindow&) = delete;

    // False when the display would not open, or the window never showed.
    bool open() const { return m_open; }
    // The X window's id, in decimal, for xdotool.
    std::string id() const;

private:
    void* m_display = nullptr; // Display*, kept out of this header so tests need no Xlib
    unsigned long m_window = 0;
    bool m_open = false;
};
