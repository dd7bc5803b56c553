// Over the app's content while the models load: the spinner picture, the
// same one the page shows before its scripts have run (index.html).
export default function Loading() {
  return (
    <div className="loading">
      <img id="spinner" src="./spinner.gif" width="60" height="60" alt="Loading the models" />
    </div>
  );
}
