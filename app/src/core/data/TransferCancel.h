#pragma once

#include <QObject>

// Lets whoever started a file transfer end it: cancel() aborts the running transfer at once,
// without waiting for its next bytes; the transfer then fails and leaves no file. A transfer
// handed an object that is already cancelled does not start.
class TransferCancel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void cancel();
    bool isCancelled() const { return cancelled_; }

signals:
    void cancelled();

private:
    bool cancelled_ = false;
};
