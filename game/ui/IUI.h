#pragma once

// A panel that can be shown and hidden.
class IUI {
  public:
    virtual ~IUI() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
