/*
 * Turns the case found by `DecideSync` into a plan: a log text with its level, and one step that
 * is an upload, a download or a finished result. The texts for success and for failure are both
 * filled in here, because the outcome of a transfer is not known yet. Making a plan transfers
 * nothing.
 */
#include "player/cloud/sync_plan.h"

namespace hn {

SyncPlan PlanSync(const SyncSide& local, const SyncSide& cloud) {
  using enum SyncCase;
  using enum log::Level;
  using Upload = SyncPlan::Upload;
  using Download = SyncPlan::Download;
  using Finish = SyncPlan::Finish;

  // Compares the same data as `DecideSync` does, so the reason agrees with the winner. Only the
  // two winning cases use it.
  const std::string whyAhead = CompareSaveMetadata(local.comparison, cloud.comparison).reason;
  switch (DecideSync(local, cloud)) {
    case CloudEmpty:
      // A local save that has bytes but fails validation ends here too. There is nothing fit to
      // upload, yet the result counts as a success with no action.
      if (!local.valid) {
        return {CloudEmpty, "cloud missing/empty.", Info,
                Finish{true, CloudSyncAction::None, "Both local and cloud saves are empty or unavailable."}};
      }
      return {CloudEmpty, "cloud missing/empty.", Info,
              Upload{"Initial cloud sync from local", "Cloud save was empty. Uploaded local save.",
                     "Cloud was empty, but upload failed: "}};
    case NoLocal:
      return {NoLocal, "no local, cloud valid. Importing cloud.", Info,
              Download{"Local save was missing. Imported cloud save.", "Failed to import cloud save into local.",
                       "Local save missing, but cloud import failed."}};
    case CloudInvalid:
      // The local save is valid in this case, so a failed upload reports `KeptLocal` in place of
      // the default `Failed`.
      return {CloudInvalid, "local valid, cloud invalid. Self-healing cloud. Cloud reason: " + cloud.reason, Warn,
              Upload{"Self-healed invalid cloud save from valid local save",
                     "Cloud save was invalid. Replaced it with valid local save.",
                     "Cloud save was invalid. Kept local save, but self-heal upload failed: ",
                     CloudSyncAction::KeptLocal, "self-heal upload"}};
    case LocalInvalid:
      return {LocalInvalid, "local invalid, cloud valid. Importing cloud. Local reason: " + local.reason, Warn,
              Download{"Local save was invalid. Restored valid cloud save.",
                       "Local save invalid, cloud valid, but cloud import failed.",
                       "Local invalid, cloud valid, but import failed."}};
    case BothInvalid:
      // Neither side may replace the other, so this is the one plan that finishes as a failure.
      // With no local save at all, the local reason in the log is empty.
      return {BothInvalid, "both invalid. Local reason: " + local.reason + " | Cloud reason: " + cloud.reason, Error,
              Finish{false, CloudSyncAction::Failed, "Both local and cloud saves are invalid."}};
    case LocalWins:
      return {LocalWins, "local wins. Uploading local to cloud.", Info,
              Upload{"Synced newer local save to cloud", "Local save won. " + whyAhead,
                     "Local save won, but upload failed: "}};
    case CloudWins:
      return {CloudWins, "cloud wins. Importing cloud to local.", Info,
              Download{"Cloud save won. " + whyAhead, "Cloud save won, but import into local failed.",
                       "Cloud save won, but import failed."}};
    case Identical:
      return {Identical, "metadata equal and bytes identical. Keeping local.", Info,
              Finish{true, CloudSyncAction::KeptLocal, "Local and cloud saves are identical. Kept local."}};
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case EqualButDifferent: break;
  }
  // Progress names no winner, so the local save is taken. The level is `Warn` because the upload
  // replaces cloud bytes that differ.
  return {EqualButDifferent, "metadata equal but bytes differ. Uploading local.", Warn,
          Upload{"Synced local save to cloud after equal metadata comparison",
                 "Metadata was equal/undecidable, but bytes differed. Uploaded local save to cloud.",
                 "Metadata was equal/undecidable, bytes differed, but upload failed: "}};
}

}  // namespace hn
