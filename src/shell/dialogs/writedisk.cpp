/*
 * Lets the user pick a drive for media files. DriveDialog owns the question and the completion
 * message, while writedisk and writedisk0 each hand it a callback that does the transfer. The
 * callback's result decides whether the dialog accepts or cancels, and that becomes the answer of
 * both functions.
 */
#include "shell/dialogs/writedisk.h"

namespace qorin {
namespace {

class DriveDialog : public Form {
 public:
  /// `write` refuses when the user may try again, and answers false when there is no use in that.
  DriveDialog(Context& context, const QStringList& fileNames, const std::function<bool(QChar)>& write)
      : Form(context, {.caption = "資料轉入磁片", .variables = {C("磁碟機", 1)}}) {
    vars().set("磁碟機", "A");
    const auto confirm = [=, this] {
      const QChar drive = vars().text("磁碟機").at(0);
      // False closes the dialog as cancelled, without the completion message. An exception leaves
      // before either ending, so the dialog is not closed from here.
      if (!write(drive)) return cancel();
      QStringList written;
      for (const QString& name : fileNames) written << Drives::pathOn(drive, name);
      boxdone("存入媒體完成->" + written.join(", "));
      accept();
    };
    content({{driveList("磁碟機:", "磁碟機")}});
    buttons({okButton(confirm, "確定"), cancelButton("取消")});
    setMinimumWidth(280);
  }
};

}  // namespace

Item driveList(const QString& label, const Name& field) {
  QStringList letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters << QChar(letter);
  return combo(label, field).offering(letters).width(4);
}

bool writedisk(Context& context, const MediaBatch& batch) {
  const auto send = [&](QChar drive) {
    logerror errors;
    // Only success is kept from the result. The errors collected during the job are shown once it
    // has ended, whether or not the batch was sent.
    const bool sent = asLongJob([&] { return sendMedia(context.station, batch, drive, errors).has_value(); });
    showerr(errors);
    return sent;
  };
  QStringList names;
  for (const MediaFile& file : batch.files) names << file.name;
  return DriveDialog(context, names, send).exec();
}

bool writedisk0(Context& context, const QString& fileName) {
  const auto copy = [&](QChar drive) {
    asLongJob([&] { copytodisk(context.station, fileName, drive); });
    // Reached whenever the copy returns, so the dialog then reports completion and accepts.
    return true;
  };
  return DriveDialog(context, {fileName}, copy).exec();
}

}  // namespace qorin
